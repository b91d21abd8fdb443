<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>PictureTexts</name>
    <message>
        <source>Print 7 Day Pass</source>
        <translation>Imprimer pass 7 jours</translation>
    </message>
    <message>
        <source>My Workouts</source>
        <translation>Mes séances</translation>
    </message>
    <message>
        <source>Print Workout</source>
        <translation>Imprimer la séance</translation>
    </message>
    <message>
        <source>Email A Friend</source>
        <translation>Inviter un ami</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Body Mass Index</source>
        <translation>Indice de masse corporelle</translation>
    </message>
    <message>
        <source>Calorie Counter</source>
        <translation>Compteur de calories</translation>
    </message>
    <message>
        <source>Calorie History</source>
        <translation>Historique des calories</translation>
    </message>
    <message>
        <source>Heart Rate</source>
        <translation>Fréquence cardiaque</translation>
    </message>
    <message>
        <source>Interactive</source>
        <translation>Interactif</translation>
    </message>
    <message>
        <source>EASY</source>
        <translation>FACILE</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>AVANCÉ</translation>
    </message>
    <message>
        <source>10 MIN</source>
        <translation>10 MIN</translation>
    </message>
    <message>
        <source>20 MIN</source>
        <translation>20 MIN</translation>
    </message>
    <message>
        <source>25 MIN</source>
        <translation>25 MIN</translation>
    </message>
    <message>
        <source>30 MIN</source>
        <translation>30 MIN</translation>
    </message>
    <message>
        <source>Whey Isolate 5 lb</source>
        <translation>Isolat de whey 2,3 kg</translation>
    </message>
    <message>
        <source>Lean Burn Formula</source>
        <translation>Formule brûle-graisse</translation>
    </message>
    <message>
        <source>Creatine Plus</source>
        <translation>Créatine Plus</translation>
    </message>
    <message>
        <source>SAVE 30%</source>
        <translation>−30 %</translation>
    </message>
    <message>
        <source>2 FOR 1</source>
        <translation>2 POUR 1</translation>
    </message>
    <message>
        <source>SAVE 25%</source>
        <translation>−25 %</translation>
    </message>
    <message>
        <source>Shop online ▸</source>
        <translation>Acheter en ligne ▸</translation>
    </message>
    <message>
        <source>Train with a partner!</source>
        <translation>Entraînez-vous à deux !</translation>
    </message>
    <message>
        <source>Friends who work out together keep each other going: they train more often and push a little harder.</source>
        <translation>Entre amis, on se motive : on s&apos;entraîne plus souvent et on se dépasse un peu plus.</translation>
    </message>
    <message>
        <source>Free 7 day gym pass</source>
        <translation>Pass gratuit de 7 jours</translation>
    </message>
    <message>
        <source>Print a free 7-day pass for your friends and bring them along to a participating gym.</source>
        <translation>Imprimez un pass gratuit de 7 jours pour vos amis et emmenez-les dans une salle partenaire.</translation>
    </message>
    <message>
        <source>Your free 7 day gym pass appears here once you have signed up.</source>
        <translation>Votre pass gratuit de 7 jours apparaît ici dès votre inscription.</translation>
    </message>
    <message>
        <source>PRINT FREE 7 DAY PASS</source>
        <translation>IMPRIMER LE PASS</translation>
    </message>
    <message>
        <source>START TODAY&apos;S WORKOUT</source>
        <translation>COMMENCER LA SÉANCE</translation>
    </message>
    <message>
        <source>Every day starts here: BrawnQuest plans today&apos;s workout for you.</source>
        <translation>Tout commence ici : BrawnQuest prépare votre séance du jour.</translation>
    </message>
    <message>
        <source>Exercises, weights and reps chosen for you</source>
        <translation>Exercices, charges et répétitions choisis pour vous</translation>
    </message>
    <message>
        <source>Every workout remembered</source>
        <translation>Chaque séance mémorisée</translation>
    </message>
    <message>
        <source>A free 7 day gym pass</source>
        <translation>Un pass gratuit de 7 jours</translation>
    </message>
    <message>
        <source>Welcome to BrawnQuest!</source>
        <translation>Bienvenue dans BrawnQuest !</translation>
    </message>
    <message>
        <source>BrawnQuest plans your training for you. Every day it recommends the exercises, the weights and the number of repetitions, and it remembers each workout you complete, so every session builds on the last.</source>
        <translation>BrawnQuest planifie votre entraînement. Chaque jour, il recommande les exercices, les charges et les répétitions, et retient chaque séance terminée : chaque séance s&apos;appuie sur la précédente.</translation>
    </message>
    <message>
        <source>Before your first workout, find out at your gym how much weight you can handle for each exercise, or use your free 7-day pass and ask a trainer there.</source>
        <translation>Avant votre première séance, vérifiez en salle la charge que vous supportez pour chaque exercice, ou utilisez votre pass gratuit et demandez à un coach.</translation>
    </message>
    <message>
        <source>Body Building</source>
        <translation>Musculation</translation>
    </message>
    <message>
        <source>Designed for large increases in muscle mass.</source>
        <translation>Pour une forte prise de masse musculaire.</translation>
    </message>
    <message>
        <source>Weight Loss</source>
        <translation>Perte de poids</translation>
    </message>
    <message>
        <source>Burn fat and raise your metabolism through exercise.</source>
        <translation>Brûlez des graisses et stimulez votre métabolisme.</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Overall weight loss and muscle enhancement.</source>
        <translation>Perte de poids et tonification générale.</translation>
    </message>
    <message>
        <source>Your own routine</source>
        <translation>Votre propre séance</translation>
    </message>
    <message>
        <source>Pick today&apos;s exercises yourself.</source>
        <translation>Choisissez vos exercices.</translation>
    </message>
    <message>
        <source>Choose from the whole exercise catalogue.</source>
        <translation>Parmi tout le catalogue d&apos;exercices.</translation>
    </message>
    <message>
        <source>Scientifically designed workout routines</source>
        <translation>Des programmes conçus scientifiquement</translation>
    </message>
    <message>
        <source>Please select an exercise option below:</source>
        <translation>Choisissez un objectif ci-dessous :</translation>
    </message>
    <message>
        <source>Did you complete yesterday&apos;s workout?</source>
        <translation>Avez-vous terminé la séance d&apos;hier ?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>Your workout is being printed...</source>
        <translation>Impression de votre séance…</translation>
    </message>
    <message>
        <source>Please wait while today&apos;s workout goes to the printer.</source>
        <translation>Patientez pendant l&apos;envoi de la séance à l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Printing complete</source>
        <translation>Impression terminée</translation>
    </message>
    <message>
        <source>Take your workout sheet to the gym. Have a great session!</source>
        <translation>Emportez votre fiche à la salle. Bonne séance !</translation>
    </message>
    <message>
        <source>My Daily Notes</source>
        <translation>Mes notes du jour</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>IMPRIMER</translation>
    </message>
    <message>
        <source>FREE 7 DAY GYM PASS</source>
        <translation>PASS GRATUIT 7 JOURS</translation>
    </message>
    <message>
        <source>Register now and we will find a participating gym near you.</source>
        <translation>Inscrivez-vous et nous trouverons une salle partenaire près de chez vous.</translation>
    </message>
    <message>
        <source>Your e-mail address</source>
        <translation>Votre adresse e-mail</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Your pass is ready to print in seconds.</source>
        <translation>Votre pass est prêt à imprimer en quelques secondes.</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>ENVOYER</translation>
    </message>
    <message>
        <source>AT THE WRIST</source>
        <translation>AU POIGNET</translation>
    </message>
    <message>
        <source>Turn your palm up. Rest the tips of your index and middle fingers on the inside of the wrist, just below the thumb, and press lightly until you feel the beat.</source>
        <translation>Tournez la paume vers le haut. Posez le bout de l&apos;index et du majeur à l&apos;intérieur du poignet, juste sous le pouce, et appuyez doucement jusqu&apos;à sentir le pouls.</translation>
    </message>
    <message>
        <source>AT THE NECK</source>
        <translation>AU COU</translation>
    </message>
    <message>
        <source>Place two fingers on the side of your neck, in the soft hollow beside the windpipe. Press gently, and never on both sides at once.</source>
        <translation>Placez deux doigts sur le côté du cou, dans le creux à côté de la trachée. Appuyez doucement, jamais des deux côtés à la fois.</translation>
    </message>
    <message>
        <source>Calculate Your BPM</source>
        <translation>Calculez votre pouls</translation>
    </message>
    <message>
        <source>Click CALCULATE, then count every beat for 15 seconds.</source>
        <translation>Cliquez sur CALCULER, puis comptez les battements 15 s.</translation>
    </message>
    <message>
        <source>CALCULATE</source>
        <translation>CALCULER</translation>
    </message>
    <message>
        <source>Quick tips</source>
        <translation>Astuces</translation>
    </message>
    <message>
        <source>Double-click an exercise, or press Enter on it, to swap it for another exercise.</source>
        <translation>Double-cliquez sur un exercice, ou appuyez sur Entrée, pour le remplacer.</translation>
    </message>
    <message>
        <source>Exercise with a personal trainer whenever you can.</source>
        <translation>Entraînez-vous avec un coach dès que possible.</translation>
    </message>
    <message>
        <source>Rest for one minute between sets.</source>
        <translation>Reposez-vous une minute entre les séries.</translation>
    </message>
    <message>
        <source>Stop your workout if you feel any pain.</source>
        <translation>Arrêtez la séance à la moindre douleur.</translation>
    </message>
    <message>
        <source>Mail BrawnQuest to a friend from the Email A Friend tab.</source>
        <translation>Envoyez BrawnQuest à un ami depuis l&apos;onglet Inviter un ami.</translation>
    </message>
    <message>
        <source>Print a free 7 day gym pass and bring a friend along.</source>
        <translation>Imprimez un pass gratuit et venez avec un ami.</translation>
    </message>
    <message>
        <source>Training Zones</source>
        <translation>Zones d&apos;entraînement</translation>
    </message>
    <message>
        <source>Each zone is a share of your heart-rate reserve: your maximum heart rate minus your resting heart rate. Add that share to your resting rate to get the zone&apos;s pulse.</source>
        <translation>Chaque zone est une part de votre réserve cardiaque : fréquence maximale moins fréquence de repos. Ajoutez cette part au pouls de repos pour obtenir celui de la zone.</translation>
    </message>
    <message>
        <source>Warm Up</source>
        <translation>Échauffement</translation>
    </message>
    <message>
        <source>easy effort, mostly burns fat</source>
        <translation>effort léger, brûle surtout des graisses</translation>
    </message>
    <message>
        <source>steady effort, burns fat, builds stamina</source>
        <translation>effort régulier, brûle des graisses, endurance</translation>
    </message>
    <message>
        <source>Aerobic</source>
        <translation>Aérobie</translation>
    </message>
    <message>
        <source>strengthens heart and lungs</source>
        <translation>renforce cœur et poumons</translation>
    </message>
    <message>
        <source>Anaerobic</source>
        <translation>Anaérobie</translation>
    </message>
    <message>
        <source>hard effort for speed and power</source>
        <translation>effort intense, vitesse et puissance</translation>
    </message>
    <message>
        <source>Red Zone</source>
        <translation>Zone rouge</translation>
    </message>
    <message>
        <source>all-out, short bursts only</source>
        <translation>à fond, par courtes pointes</translation>
    </message>
    <message>
        <source>Maximum heart rate here is 214 - 0.8 x age. Measure your resting rate in the morning, before you get up.</source>
        <translation>Ici, la fréquence maximale vaut 214 - 0,8 x âge. Mesurez le pouls de repos le matin, avant de vous lever.</translation>
    </message>
    <message>
        <source>Terms and conditions</source>
        <translation>Conditions générales</translation>
    </message>
    <message>
        <source>Valid at participating gyms only. You must be 18 years of age or older. Not valid for current members or for guests of the club within the last 90 days. A club tour and presentation must be taken. Photo identification, signing of the guest register and a guest release are required. Hours may be restricted. Club rules apply. Some services carry an extra charge. Limit one guest pass per person per year. Not for sale.</source>
        <translation>Valable uniquement dans les salles partenaires. Réservé aux 18 ans et plus. Non valable pour les membres actuels ni pour les invités des 90 derniers jours. Visite et présentation du club obligatoires. Pièce d&apos;identité, registre des invités et décharge requis. Horaires parfois limités. Règlement du club applicable. Certains services sont payants. Un pass par personne et par an. Ne peut être vendu.</translation>
    </message>
    <message>
        <source>Interactive (Internet)</source>
        <translation>Interactif (Internet)</translation>
    </message>
    <message>
        <source>Get more out of every workout on the web. Click a link below to open it in your browser.</source>
        <translation>Tirez plus de chaque séance sur le web. Cliquez sur un lien pour l&apos;ouvrir dans votre navigateur.</translation>
    </message>
    <message>
        <source>Online Exercise Descriptions</source>
        <translation>Exercices expliqués en ligne</translation>
    </message>
    <message>
        <source>How to do every exercise, step by step.</source>
        <translation>Chaque exercice, pas à pas.</translation>
    </message>
    <message>
        <source>Health and Fitness Forums</source>
        <translation>Forums santé et forme</translation>
    </message>
    <message>
        <source>Ask questions and share your progress.</source>
        <translation>Posez vos questions, partagez vos progrès.</translation>
    </message>
    <message>
        <source>BrawnQuest stays up to date: new tips and exercise guides are added online.</source>
        <translation>BrawnQuest reste à jour : de nouvelles astuces et fiches d&apos;exercices arrivent en ligne.</translation>
    </message>
    <message>
        <source>Tell your friends about BrawnQuest!</source>
        <translation>Parlez de BrawnQuest à vos amis !</translation>
    </message>
    <message>
        <source>Training is more fun with a friend. Your mail program opens with a message about BrawnQuest ready to send: just add your friends&apos; addresses.</source>
        <translation>L&apos;entraînement est plus sympa à deux. Votre messagerie s&apos;ouvre avec un message sur BrawnQuest prêt à partir : ajoutez simplement les adresses de vos amis.</translation>
    </message>
</context>
</TS>
